#pragma once

#include "kit/progress.h"
#include "platform/network.h"

namespace kavanti {

/// Whether `typed`, once its white space is taken out, has the form name@domain.tld.
bool validateEmailReg(const QString& typed);

/// Sends a user's name and e-mail address to the maker, and remembers them.
class Registration {
public:
    struct Details {
        QString name;
        QString email;
        Character character = Character::Dad;
    };

    Registration(Network& network, Progress& progress, Record& email, QString userLanguage);

    bool isStored() const { return progress_.username() && storedEmail(); }
    std::optional<QString> storedEmail() const { return email_.read("email"); }

    Subscription checkConnectionReg(Network::Report report);

    /// Posts the details and stores them, whatever becomes of the post.
    void submit(const Details& details);

private:
    void sendMailReg(const Details& details);

    Network& network_;
    Progress& progress_;
    Record& email_;
    QString userLanguage_;
};

} // namespace kavanti
