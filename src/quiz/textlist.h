#pragma once

#include <QString>
#include <QStringList>

namespace quorbel {

// A zero-based list of text as the quiz state uses it: reading past the end
// yields empty text, and writing past the end grows the list.
class TextList
{
public:
    QString at(qsizetype index) const
    {
        return index >= 0 && index < m_items.size() ? m_items.at(index) : QString();
    }
    void set(qsizetype index, const QString &value)
    {
        if (index < 0)
            return;
        while (m_items.size() <= index)
            m_items.append(QString());
        m_items[index] = value;
    }
    void clear() { m_items.clear(); }
    qsizetype size() const { return m_items.size(); }
    const QStringList &items() const { return m_items; }

private:
    QStringList m_items;
};

} // namespace quorbel
