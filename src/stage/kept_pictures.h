#pragma once

#include <QHash>
#include <QPixmap>
#include <deque>
#include <list>

namespace kavanti {

/// Drawn pictures kept by key, within a budget of pixels. When room is needed, the least recently
/// used is let go of first among those that nobody else holds and that never came back; then among
/// those that nobody else holds; then among the rest. A picture that came back, drawn again after
/// it was let go of, is one that screens return to, such as a menu's backdrop: it outlives the
/// many that a page showed once.
class KeptPictures {
public:
    explicit KeptPictures(qsizetype budget) : budget_(budget) {}

    /// The picture kept at `key`, marked as just used; null if none is.
    const QPixmap* find(const QString& key);

    /// Keeps `pixmap` at `key`, letting others go until all fit in the budget. One larger than the
    /// whole budget is not kept.
    void keep(const QString& key, const QPixmap& pixmap);

    /// Lets pictures go, in the order above, until they take no more than `pixels`.
    void fitIn(qsizetype pixels);

    qsizetype budget() const { return budget_; }

    /// Sets the budget, letting pictures go until they fit in it.
    void setBudget(qsizetype pixels)
    {
        budget_ = pixels;
        fitIn(budget_);
    }

private:
    struct Kept {
        QString key;
        QPixmap pixmap;
        qsizetype pixels;
        bool cameBack;
    };
    using Order = std::list<Kept>;

    Order::iterator nextToLetGo();
    void letGo(Order::iterator kept);
    qsizetype budget_;
    /// The least recently used first.
    Order order_;
    QHash<QString, Order::iterator> byKey_;
    qsizetype pixels_ = 0;
    /// The keys of the pictures let go of most recently, each with the count of pictures let go
    /// of when it was; the oldest first.
    std::deque<std::pair<QString, quint64>> letGo_;
    QHash<QString, quint64> wasLetGo_;
    quint64 timesLetGo_ = 0;
};

} // namespace kavanti
