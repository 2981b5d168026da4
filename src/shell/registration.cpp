/*
 * Checks a typed e-mail address, probes the connection, and sends and stores a registration. The
 * steps are separate: submit() neither validates nor probes, so its caller does both beforehand if
 * they matter. It posts the details first, then saves the name and character in the progress and
 * the address in its own record.
 */
#include "shell/registration.h"

#include "platform/form.h"
#include "platform/settings.h"

namespace kavanti {
namespace {

/// What the maker's server expects, whatever the app runs on.
const QString platform = "Android";

// Takes ASCII letters only, unlike QChar::isLetter(), which would also accept accented ones.
bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isLetterOrDigit(QChar c)
{
    return isLetter(c) || (c >= u'0' && c <= u'9');
}

/// A letter or digit, then any letters, digits, hyphens, dots and underscores.
bool isName(QStringView part)
{
    const auto allowed = [](QChar c) {
        return isLetterOrDigit(c) || QStringView(u"-._").contains(c);
    };
    return !part.isEmpty() && isLetterOrDigit(part.front()) && std::ranges::all_of(part, allowed);
}

} // namespace

bool validateEmailReg(const QString& typed)
{
    // Only this copy loses its white space; the caller's string stays as typed.
    QString address = typed;
    address.removeIf([](QChar c) { return c.isSpace(); });

    const qsizetype at = address.indexOf(u'@');
    const qsizetype dot = address.lastIndexOf(u'.');
    if (at < 0 || dot < at)
        return false;
    const QString ending = address.mid(dot + 1);
    return isName(address.left(at)) && isName(address.mid(at + 1, dot - at - 1)) &&
           ending.size() >= 2 && ending.size() <= 4 && std::ranges::all_of(ending, isLetter);
}

Registration::Registration(Network& network, Progress& progress, Record& email,
                           QString userLanguage)
    : network_(network), progress_(progress), email_(email), userLanguage_(std::move(userLanguage))
{
}

// The caller gets the probe's Subscription, as nothing is kept here.
Subscription Registration::checkConnectionReg(Network::Report report)
{
    return network_.probe(QUrl(settings::PROBE_URL), std::move(report));
}

void Registration::submit(const Details& details)
{
    sendMailReg(details);
    progress_.registerUser(details.name, details.character);
    email_.write("email", details.email);
    email_.flush();
}

void Registration::sendMailReg(const Details& details)
{
    const QStringList message{
        "Name: " + details.name,
        "Email: " + details.email,
        "PLatform: " + platform,
        "Device Language: " + userLanguage_,
    };
    // The field sEmail names the recipient; the user's own address goes in sUserEmail and sUser.
    // The message repeats the details as lines of text.
    const QByteArray body = encodeForm({
        {"sName", details.name},
        {"sEmail", settings::REGISTRATION_RECIPIENT},
        {"sUserName", details.name},
        {"sUserEmail", details.email},
        {"sLanguage", userLanguage_},
        {"sPlatform", platform},
        {"sSubject", settings::REGISTRATION_SUBJECT},
        {"sMessage", message.join(u'\n')},
        {"sUser", details.email},
    });
    network_.post(QUrl(settings::REGISTRATION_URL), body);
}

} // namespace kavanti
