/*
 * Turns the rows of the share tables into finished messages, held under share key and language
 * code together. All the text is joined once, in the constructor, and find only looks it up.
 */
#include "gallery/share_table.h"

#include "course/table.h"
#include "platform/settings.h"

namespace kavanti {
namespace {

/// The rows whose key is this give each language's own lead and middle.
const QString templateKey = "*";

QString idOf(const QString& shareKey, const QString& code)
{
    return shareKey + '/' + code;
}

} // namespace

ShareTable::ShareTable(const QDir& folder)
{
    const QList<Row> rows = readTables(folder);
    QHash<QString, Row> templates;
    // Templates are gathered in a pass of their own, so a share row may stand before the template
    // of its language.
    for (const Row& row : rows) {
        if (row["key"] == templateKey)
            templates.insert(row["code"], row);
    }
    const QString ending = QString(settings::SHARE_LINK) + ' ' + settings::MAKER_HANDLE + ' ';
    for (const Row& row : rows) {
        if (row["key"] == templateKey)
            continue;
        const Row& byLanguage = templates[row["code"]];
        const auto part = [&](const QString& column) {
            return row[column].isEmpty() ? byLanguage[column] : row[column];
        };
        // The parts are joined without spaces, so any gap around the name must come from the
        // table. If two rows have the same key and code, the later one replaces the earlier.
        rows_.insert(
            idOf(row["key"], row["code"]),
            {row["picture"], row["title"], part("lead") + row["name"] + part("middle") + ending});
    }
}

const ShareRow* ShareTable::find(const QString& shareKey, Language language) const
{
    const auto found = rows_.constFind(idOf(shareKey, codeOf(language)));
    return found == rows_.constEnd() ? nullptr : &*found;
}

} // namespace kavanti
