/*
 * Shares numbered jobs between the calling thread and a fixed set of workers. Run publishes a job
 * under the mutex, wakes the workers and takes indices itself; every thread claims its next index
 * from one atomic counter, so quick threads do more. Run returns only when all jobs are finished
 * and no worker is still inside Take. The shared fields hold a single job, so Run calls must not
 * overlap or nest.
 */
#include "engine/render/BandPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Past this, more threads mostly wait on memory.
constexpr unsigned kMaxThreads = 8;

class Pool {
public:
    Pool() {
        // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
        unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
        // Starts at 1 because the caller is a thread too: 8 threads mean 7 workers.
        for (unsigned i = 1; i < n; ++i)
            workers_.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex, so a worker between testing its condition and going to sleep
            // cannot miss the wake-up.
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : workers_)
            t.join();
    }

    int width() const { return static_cast<int>(workers_.size()) + 1; }

    void Run(int count, const std::function<void(int)>& job) {
        if (count <= 0)
            return;
        if (count == 1 || workers_.empty()) {
            for (int i = 0; i < count; ++i)
                job(i);
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // Only the address is kept; the caller's function stays alive because Run does not
            // return before the workers are done with it.
            job_ = &job;
            count_ = count;
            next_.store(0);
            pending_ = count;
            ++generation_;
        }
        wake_.notify_all();
        Take(job, count);
        std::unique_lock lock(mutex_);
        // A worker still inside Take could otherwise carry this job's index over into the next run.
        done_.wait(lock, [this] { return pending_ == 0 && active_ == 0; });
        // A worker that wakes only now finds no job and goes back to sleep, even though the
        // generation is new to it.
        job_ = nullptr;
    }

private:
    // Takes jobs until none is left; each finished one is counted off.
    void Take(const std::function<void(int)>& job, int count) {
        int finished = 0;
        // Each thread stops at its first index past the end, so 3 jobs on 2 threads leave the
        // counter at 5.
        for (int i = next_.fetch_add(1); i < count; i = next_.fetch_add(1)) {
            job(i);
            ++finished;
        }
        std::lock_guard lock(mutex_);
        pending_ -= finished;
    }

    void Work() {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(int)>* job;
            int count;
            {
                std::unique_lock lock(mutex_);
                // The generation tells a new job from one this worker has already served, and also
                // covers spurious wake-ups.
                wake_.wait(lock, [&] { return stop_ || (generation_ != seen && job_); });
                if (stop_)
                    return;
                seen = generation_;
                job = job_;
                count = count_;
                // Raised in the same lock that copies the job, so Run cannot see the worker as
                // idle while it holds the pointer.
                ++active_;
            }
            Take(*job, count);
            std::lock_guard lock(mutex_);
            if (--active_ == 0 && pending_ == 0)
                done_.notify_one();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    int pending_ = 0;
    int active_ = 0;
    uint64_t generation_ = 0;
    std::atomic<int> next_{0};
    bool stop_ = false;
};

Pool& Instance() {
    static Pool pool;
    return pool;
}

} // namespace

int BandPool::width() {
    return Instance().width();
}

void BandPool::Run(int count, const std::function<void(int)>& job) {
    Instance().Run(count, job);
}

} // namespace engine
