#pragma once
// The animation task pool: worker threads that evaluate the bone poses of
// many characters while the main thread moves the weapon blurs. One queue
// per worker, each guarded by its own mutex; a worker takes the oldest task
// of its own queue and, when that is empty, steals the newest task of
// another queue whose lock it can get at once.
//
// Per frame: MoveCharactersClient moves every slot, then calls
// UpdateCharactersAnimationParallel (which evaluates on the calling thread
// when the pool is off or at most 19 characters are live and visible, else
// dispatches), moves the blurs and calls WaitCharactersAnimation. Between
// the two calls the main thread changes no character, model or terrain.
// The workers start at start-up whatever the setting and sleep while idle.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

class CHARACTER;
struct OBJECT;

class AnimationTaskPool {
public:
    using Task = std::function<void()>;

    struct WorkerQueue {
        std::deque<Task> tasks;
        std::mutex mutex;
    };

    /// Characters one task evaluates.
    static constexpr std::size_t kCharactersPerTask = 5;

    /// The one pool, created (stopped, no workers) on first call.
    static AnimationTaskPool& Instance();

    AnimationTaskPool() = default;
    AnimationTaskPool(const AnimationTaskPool&) = delete;
    AnimationTaskPool& operator=(const AnimationTaskPool&) = delete;
    ~AnimationTaskPool();

    /// Starts the workers (`workers`, at least 2; 0: from the hardware
    /// thread count); nothing when already running.
    void Initialize(unsigned long workers);
    /// Deals the characters out in tasks of five and wakes the workers;
    /// returns at once. Nothing when stopped or the list is empty.
    void DispatchCharacters(std::span<CHARACTER* const> characters);
    /// Returns when every task of the last batch has finished.
    void Wait();
    /// Stops and joins the workers and drops the queues; Initialize may
    /// start the pool again.
    void Shutdown();

    [[nodiscard]] std::size_t WorkerCount() const { return workerCount; }
    [[nodiscard]] bool IsRunning() const { return running.load(); }

    /// The worker count for a hardware thread count (argument 0 of Initialize).
    [[nodiscard]] static std::size_t WorkersForHardware(unsigned int hardwareThreads);

    // Internal steps, public for the tests of the task split and stealing.
    bool PopTaskLocal(unsigned long index, Task& task);
    bool StealTask(unsigned long index, Task& task);
    /// Running with `queues` queues but no worker threads, so that a test
    /// takes the tasks itself.
    void StartWithoutWorkersForTests(std::size_t queueCount);
    /// Queues a task on queue `index` without waking anyone (tests).
    void PushForTests(unsigned long index, Task task);
    /// Tasks waiting in queue `index`.
    [[nodiscard]] std::size_t QueuedTasks(unsigned long index);

private:
    void WorkerLoop(unsigned long index);
    void Finish();

    std::vector<std::thread> threads;
    std::vector<std::unique_ptr<WorkerQueue>> queues;
    std::atomic<int> pending{0};
    std::atomic<bool> running{false};
    std::size_t workerCount = 0;
    std::mutex poolMutex;
    std::condition_variable workAvailable;
    std::condition_variable batchDone;
};

/// Per frame, after every slot moved: evaluates or dispatches the poses of
/// the live and visible characters of `characters`.
void UpdateCharactersAnimationParallel(std::span<CHARACTER> characters);
/// Per frame, after the blurs moved: waits for the dispatched batch.
void WaitCharactersAnimation();
/// Evaluates one object's pose when stale and marks it in use; nothing for
/// a model without bones.
void AnimateCharacterBones(OBJECT* object);
