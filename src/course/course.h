#pragma once

#include "course/language.h"
#include "course/table.h"

namespace kavanti {

/// One text in each of the UI languages.
struct Phrase {
    std::array<QString, allLanguages.size()> texts;

    const QString& in(Language language) const
    {
        return texts.at(static_cast<std::size_t>(language));
    }
};

/// A Yoruba letter, word or sentence, known by the path of its recording.
struct Word {
    QString sound;
    QString yoruba;
    Phrase meaning;
    QString picture;
};

/// The words that are taught and the texts that are shown, as the tables among the assets give
/// them. Asking for a row that isn't there gives empty texts and a warning.
class Course {
public:
    explicit Course(const QDir& assets);

    Word word(const QString& sound) const;
    Phrase text(const QString& id) const;

    QList<Word> words() const { return words_.values(); }

private:
    QHash<QString, Word> words_;
    QHash<QString, Phrase> texts_;
};

} // namespace kavanti
