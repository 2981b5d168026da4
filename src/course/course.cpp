/*
 * Loads the asset tables into two hashes once, at construction, and then answers each request from
 * them, words by their recording and texts by their id.
 */
#include "course/course.h"

#include <QDebug>

namespace kavanti {
namespace {

Phrase phraseOf(const Row& row)
{
    Phrase phrase;
    std::ranges::transform(allLanguages, phrase.texts.begin(), [&](Language language) {
        // A line break inside a cell is stored as a backslash and an n, because a real one would
        // end the table row.
        return row.value(codeOf(language)).replace("\\n", "\n");
    });
    return phrase;
}

template <typename T>
T lookUp(const QHash<QString, T>& rows, const QString& key)
{
    if (!rows.contains(key))
        qWarning() << "No table has a row for" << key;
    return rows.value(key);
}

} // namespace

Course::Course(const QDir& assets)
{
    for (const Row& row : readTables(assets.filePath("course")))
        words_.insert(row["sound"], {row["sound"], row["yoruba"], phraseOf(row), row["picture"]});
    for (const Row& row : readTables(assets.filePath("texts")))
        texts_.insert(row["id"], phraseOf(row));
}

Word Course::word(const QString& sound) const
{
    return lookUp(words_, sound);
}

Phrase Course::text(const QString& id) const
{
    return lookUp(texts_, id);
}

} // namespace kavanti
