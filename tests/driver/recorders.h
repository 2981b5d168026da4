/*
 * Stands in for the device, the network, links and push messages, so that the app runs without
 * touching the real ones. Requests such as posts, opened links and quitting are announced through
 * `happened`, which the driver logs, while accounts and tags are kept in lists. Probes stay
 * unanswered until `reportToProbes` is called.
 */
#pragma once

#include "platform/desktop/browser_sharing.h"
#include "platform/platform.h"

#include <QJsonObject>

namespace kavanti {

/// The world outside the app: it does nothing but tell what the app asked of it.
class Recorders : public Device, public Network, public Links, public Push {
public:
    Recorders(Folder data, QSize screen) : data_(std::move(data)), screen_(screen)
    {
        // A sheet that the sharing object asks for becomes an event like the others.
        sheets_ = sharing_.sheetAsked.subscribe([this](const SheetShare& share) {
            happened.notify({{"share", share.title},
                             {"message", share.message},
                             {"picture", share.pictureName}});
        });
    }

    Platform platform() { return {*this, *this, *this, sharing_, *this}; }

    QString languageCode() const override { return "en"; }
    QSize screenSize() const override { return screen_; }
    const Folder& dataFolder() const override { return data_; }
    QDir picturesFolder() const override { return QDir(data_.path()).filePath("pictures"); }
    void quit() override { happened.notify({{"quit", true}}); }

    Subscription probe(const QUrl&, Report report) override
    {
        return probes_.subscribe(std::move(report));
    }

    void post(const QUrl& address, const QByteArray& body) override
    {
        happened.notify({{"post", address.toString()}, {"body", QString::fromUtf8(body)}});
    }

    bool open(const QUrl& address) override
    {
        happened.notify({{"open", address.toString(QUrl::FullyEncoded)}});
        // The app is told that the address was opened.
        return true;
    }

    void initialise(const Account& account) override { accounts.push_back(account); }
    void setTags(const Tags& tags) override { tagsSent.push_back(tags); }

    // The list is emptied before its probes are told `online`, so each hears once, and a probe
    // begun during a report joins the next one.
    void reportToProbes() { std::exchange(probes_, {}).notify(online); }

    Notice<const QJsonObject&> happened;
    bool online = true;
    std::vector<Account> accounts;
    std::vector<Tags> tagsSent;

private:
    Folder data_;
    QSize screen_;
    Notice<bool> probes_;
    BrowserSharing sharing_{*this};
    // Declared after `sharing_`, so the subscription ends before the object it listens to.
    Subscription sheets_;
};

} // namespace kavanti
