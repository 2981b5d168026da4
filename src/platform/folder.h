#pragma once

#include "platform/descriptor.h"

#include <QDir>
#include <memory>

namespace kavanti {

/// A folder as the system opened it. Whatever its name comes to lead to later, what is read, made
/// and renamed through this stays in the folder that was opened: renamed, it is found in its new
/// place; deleted, nothing more can be made in it, and nothing is made anew at its old name.
/// Copies share the one open folder.
class Folder {
public:
    /// Opens the folder at `path`, making it and the folders above it first where they are
    /// missing.
    explicit Folder(const QDir& path, const SystemCalls& calls = {});

    /// Opens the folder at `path` within this one (or at a whole path), making nothing.
    Folder within(const QByteArray& path) const;

    bool isOpen() const { return descriptor_ && descriptor_->isOpen(); }
    int descriptor() const { return descriptor_ ? descriptor_->number() : -1; }
    /// Why the folder could not be made or opened, as `errno` said at the step that failed; 0
    /// when it was opened.
    int error() const { return error_; }
    /// The whole path that it was opened by, which need no longer lead to it.
    const QString& path() const { return path_; }

private:
    Folder(QString path, std::shared_ptr<const Descriptor> descriptor, int error);

    QString path_;
    std::shared_ptr<const Descriptor> descriptor_;
    int error_;
};

} // namespace kavanti
