#pragma once

#include <QUrl>
#include <vector>

namespace kavanti {

struct FormField {
    QString name;
    QString value;
};

/// For the body of a post or the query of an address. Unlike QUrlQuery, it also encodes "+" and
/// "%", so that every value arrives as it was.
inline QByteArray encodeForm(const std::vector<FormField>& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

} // namespace kavanti
