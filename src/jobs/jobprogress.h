#pragma once

#include <QString>

#include <functional>

namespace quorbel {

// How far a job has come: done of total items, and the item it turns to next (empty
// once all are done). A front-end shows it or leaves it unset; a job works the same.
using JobProgress = std::function<void(int done, int total, const QString &item)>;

inline void tellProgress(const JobProgress &progress, int done, int total, const QString &item)
{
    if (progress)
        progress(done, total, item);
}

} // namespace quorbel
