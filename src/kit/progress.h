#pragma once

#include "kit/character.h"
#include "platform/record.h"

namespace kavanti {

/// Who the user is and what they have earned: the user record, and the points total of this run.
/// Every change is stored at once.
class Progress {
public:
    explicit Progress(Record& user) : user_(user) {}

    std::optional<QString> username() const { return user_.read("username"); }

    /// Dad, unless another is stored.
    Character character() const;

    void registerUser(const QString& name, Character character);

    /// As decimal text; empty until some are loaded or awarded.
    const QString& txtPoints() const { return txtPoints_; }
    void loadPoints();
    void award(int points);

    /// For completion keys and set flags, which count by being there at all.
    bool has(const QString& key) const { return user_.has(key); }
    void complete(const QString& key);

    /// Forgets the user.
    void reset();

private:
    Record& user_;
    QString txtPoints_;
};

} // namespace kavanti
