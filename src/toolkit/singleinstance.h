#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace quorbel {

// A window that exists at most once. It is built (and its load handling runs)
// the first time it is wanted; hiding keeps it and its contents; the title-bar
// close box destroys it, and the next time it is wanted it is built afresh.
template <class Window> class SingleInstance
{
public:
    using Factory = std::function<Window *()>;

    SingleInstance() = default;
    explicit SingleInstance(Factory factory) : m_factory(std::move(factory)) {}
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;
    ~SingleInstance() { delete m_window.data(); }

    void setFactory(Factory factory) { m_factory = std::move(factory); }

    // The window, built now if it does not exist.
    Window *get()
    {
        if (!m_window) {
            m_window = m_factory();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return m_window.data();
    }
    // The window if it exists, else nullptr.
    Window *existing() const { return m_window.data(); }
    bool exists() const { return !m_window.isNull(); }
    // Hides the window if it exists; never builds it.
    void hide()
    {
        if (m_window)
            m_window->hide();
    }

private:
    Factory m_factory;
    QPointer<Window> m_window;
};

} // namespace quorbel
