#pragma once

#include <QUrl>

namespace kavanti {

class Links {
public:
    virtual ~Links() = default;

    /// Hands the address to another app; false if none takes it.
    virtual bool open(const QUrl& address) = 0;
};

} // namespace kavanti
