#include "shell/assets_check.h"

#include "course/language.h"
#include "course/table.h"

namespace kavanti {
namespace {

/// The ids of the texts that a first start shows before anything can be chosen: the intro, the
/// language screen, the character screen and its registration form.
const QStringList firstTexts{
    "app.name",
    "intro.welcome",
    "language.prompt",
    "language.en",
    "language.po",
    "language.sp",
    "character.prompt",
    "register.title",
    "register.name",
    "register.name.missing",
    "register.email",
    "register.email.wrong",
    "register.offline",
    "register.question",
    "register.notice",
    "register.cancel",
    "yes",
    "no",
};

/// Whether the tables in `folder` have a row for each of `keys` in the column `keyColumn`, with
/// every one of `columns` filled in.
bool holdRows(const QDir& folder, const QString& keyColumn, const QStringList& keys,
              const QStringList& columns)
{
    QHash<QString, Row> rows;
    for (const Row& row : readTables(folder))
        rows.insert(row.value(keyColumn), row);
    return std::ranges::all_of(keys, [&](const QString& key) {
        const auto row = rows.constFind(key);
        return row != rows.cend() && std::ranges::none_of(columns, [&](const QString& column) {
                   return row->value(column).isEmpty();
               });
    });
}

/// Whether every table in `folder` holds a word, with its recording and its Yoruba, so that each
/// topic's first page has something to show and say.
bool holdWords(const QDir& folder)
{
    const QFileInfoList tables = folder.entryInfoList({"*.tsv"}, QDir::Files);
    return !tables.isEmpty() && std::ranges::all_of(tables, [](const QFileInfo& table) {
        const QList<Row> rows = readTable(table.filePath());
        return std::ranges::any_of(rows, [](const Row& row) {
            return !row.value("sound").isEmpty() && !row.value("yoruba").isEmpty();
        });
    });
}

QStringList languageColumns()
{
    QStringList columns;
    for (const Language language : allLanguages)
        columns.append(codeOf(language));
    return columns;
}

} // namespace

bool holdsAssets(const QDir& assets)
{
    const auto holdsFiles = [&](const QString& folder, const QStringList& kinds) {
        const QFileInfoList files =
            QDir(assets.filePath(folder)).entryInfoList(kinds, QDir::Files | QDir::Readable);
        return std::ranges::any_of(files, [](const QFileInfo& file) { return file.size() > 0; });
    };
    // Pictures and sounds lie in folders of their topics.
    const auto holdsFolders = [&](const QString& folder) {
        return !QDir(assets.filePath(folder)).isEmpty(QDir::Dirs | QDir::NoDotAndDotDot);
    };
    return holdRows(assets.filePath("texts"), "id", firstTexts, languageColumns()) &&
           holdWords(assets.filePath("course")) && holdsFiles("fonts", {"*.ttf"}) &&
           holdsFolders("pictures") && holdsFolders("sounds");
}

} // namespace kavanti
