#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace kavanti {

/// Sets an environment variable, or unsets it for an empty value, until this ends.
class Setting {
public:
    Setting(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name))
    {
        set(value);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() { set(before_); }

private:
    void set(const QByteArray& value)
    {
        if (value.isEmpty())
            qunsetenv(name_);
        else
            qputenv(name_, value);
    }

    const char* name_;
    QByteArray before_;
};

} // namespace kavanti
