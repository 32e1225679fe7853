#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace quorbel {

// What went wrong, in one shape for every operation that can fail: a code that
// callers may branch on, and a sentence for the user that names the file and the
// operating system's reason where there is one.
struct Error
{
    enum class Code {
        Failed,     // no finer kind applies
        CannotOpen, // missing, unreadable, or a folder
        Empty,      // no bytes at all
        TooLarge,   // far beyond any real file; refused instead of read into memory
        NotATest,   // does not begin with a begin record
        TooFewQuestions,
        CannotWrite, // the write, the flush or the replacement failed
        Refused,     // the content breaks a rule (a checker error, an edited block)
        Cancelled,
    };
    Code code = Code::Failed;
    QString message;
};

// A value, or the Error that kept it from being made. The C++17 stand-in for
// std::expected: test with `if (result)`, read with `*result` or `result->`, and
// `result.error().message` says why.
template <typename T> class [[nodiscard]] Expected
{
public:
    Expected(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Expected(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool has_value() const { return m_state.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T &value() & { return std::get<0>(m_state); }
    const T &value() const & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // The error; an empty one (no message) when there is a value.
    const Error &error() const
    {
        static const Error none;
        return has_value() ? none : std::get<1>(m_state);
    }

private:
    std::variant<T, Error> m_state;
};

// An operation that yields nothing but can fail.
template <> class [[nodiscard]] Expected<void>
{
public:
    Expected() = default;
    Expected(Error error) : m_error(std::move(error)) {}

    bool has_value() const { return !m_error.has_value(); }
    explicit operator bool() const { return has_value(); }
    // The error; an empty one (no message) when there is none.
    const Error &error() const
    {
        static const Error none;
        return m_error ? *m_error : none;
    }

private:
    std::optional<Error> m_error;
};

inline Error makeError(Error::Code code, QString message)
{
    return Error{code, std::move(message)};
}

} // namespace quorbel
