#include "Engine/Object/Animation/AnimationTaskPool.h"

#include <algorithm>
#include <array>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Shell/CommandLine.h"
#include "Engine/Object/Animation/PoseCache.h"
#include "Engine/Object/Character.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr std::size_t kMainThreadLimit = 19;

thread_local std::vector<CHARACTER*> t_activeCharacters;

}  // namespace

AnimationTaskPool& AnimationTaskPool::Instance()
{
    static AnimationTaskPool pool;
    return pool;
}

AnimationTaskPool::~AnimationTaskPool()
{
    Shutdown();
}

std::size_t AnimationTaskPool::WorkersForHardware(unsigned int hardwareThreads)
{
    if (hardwareThreads <= 3)
        return 2;
    return std::max<std::size_t>(2, hardwareThreads / 2 - 1);
}

void AnimationTaskPool::Initialize(unsigned long workers)
{
    if (running.load())
        return;
    const std::size_t count = workers != 0 ? std::max<std::size_t>(2, workers)
                                           : WorkersForHardware(std::thread::hardware_concurrency());
    workerCount = count;
    running.store(true);
    pending.store(0);
    queues.clear();
    for (std::size_t i = 0; i < count; ++i)
        queues.push_back(std::make_unique<WorkerQueue>());
    threads.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        threads.emplace_back([this, i] { WorkerLoop(i); });
}

void AnimationTaskPool::DispatchCharacters(std::span<CHARACTER* const> characters)
{
    if (!running.load() || workerCount == 0 || characters.empty())
        return;
    const std::size_t n = characters.size();
    const std::size_t taskCount = (n + kCharactersPerTask - 1) / kCharactersPerTask;
    {
        // Published under poolMutex so that a worker about to sleep sees
        // either the new count or the wake-up below.
        std::lock_guard lock(poolMutex);
        pending.store(static_cast<int>(taskCount));
    }
    for (std::size_t i = 0; i < taskCount; ++i) {
        std::array<CHARACTER*, kCharactersPerTask> batch{};
        const std::size_t first = i * kCharactersPerTask;
        const std::size_t count = std::min(first + kCharactersPerTask, n) - first;
        std::copy_n(characters.begin() + static_cast<std::ptrdiff_t>(first), count, batch.begin());
        Task task = [batch, count] {
            for (std::size_t k = 0; k < count; ++k) {
                OBJECT& o = batch[k]->Object;
                if (o.Live && o.Visible)
                    AnimateCharacterBones(&o);
            }
        };
        WorkerQueue& queue = *queues[i % workerCount];
        std::lock_guard lock(queue.mutex);
        queue.tasks.push_back(std::move(task));
    }
    {
        std::lock_guard lock(poolMutex);
        workAvailable.notify_all();
    }
}

void AnimationTaskPool::Wait()
{
    if (pending.load() <= 0)
        return;
    std::unique_lock lock(poolMutex);
    batchDone.wait(lock, [this] { return pending.load() <= 0; });
}

void AnimationTaskPool::Shutdown()
{
    if (!running.load())
        return;
    {
        std::lock_guard lock(poolMutex);
        running.store(false);
        workAvailable.notify_all();
    }
    for (auto& thread : threads)
        if (thread.joinable())
            thread.join();
    threads.clear();
    queues.clear();
    workerCount = 0;
    pending.store(0);
}

bool AnimationTaskPool::PopTaskLocal(unsigned long index, Task& task)
{
    if (index >= queues.size())
        return false;
    WorkerQueue& queue = *queues[index];
    std::lock_guard lock(queue.mutex);
    if (queue.tasks.empty())
        return false;
    task = std::move(queue.tasks.front());
    queue.tasks.pop_front();
    return true;
}

bool AnimationTaskPool::StealTask(unsigned long index, Task& task)
{
    const std::size_t count = queues.size();
    if (count < 2)
        return false;
    for (std::size_t step = 1; step < count; ++step) {
        WorkerQueue& victim = *queues[(index + step) % count];
        std::unique_lock lock(victim.mutex, std::try_to_lock);
        if (!lock.owns_lock() || victim.tasks.empty())
            continue;
        task = std::move(victim.tasks.back());
        victim.tasks.pop_back();
        return true;
    }
    return false;
}

void AnimationTaskPool::StartWithoutWorkersForTests(std::size_t queueCount)
{
    if (running.load())
        return;
    workerCount = queueCount;
    running.store(true);
    pending.store(0);
    queues.clear();
    for (std::size_t i = 0; i < queueCount; ++i)
        queues.push_back(std::make_unique<WorkerQueue>());
}

void AnimationTaskPool::PushForTests(unsigned long index, Task task)
{
    WorkerQueue& queue = *queues.at(index);
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
}

std::size_t AnimationTaskPool::QueuedTasks(unsigned long index)
{
    WorkerQueue& queue = *queues.at(index);
    std::lock_guard lock(queue.mutex);
    return queue.tasks.size();
}

void AnimationTaskPool::Finish()
{
    if (pending.fetch_sub(1) - 1 <= 0) {
        std::lock_guard lock(poolMutex);
        batchDone.notify_all();
    }
}

void AnimationTaskPool::WorkerLoop(unsigned long index)
{
    while (running.load()) {
        Task task;
        if (PopTaskLocal(index, task) || StealTask(index, task)) {
            task();
            Finish();
            continue;
        }
        if (pending.load() > 0) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock lock(poolMutex);
        workAvailable.wait(lock, [this] { return !running.load() || pending.load() > 0; });
    }
}

void AnimateCharacterBones(OBJECT* object)
{
    if (object == nullptr || Models == nullptr || object->Type < 0 || object->Type >= kModelSlotCount)
        return;
    BMD* model = &Models[object->Type];
    if (model->NumBones <= 0)
        return;
    if (!Engine::Object::Pose::IsCurrent(object, model, false))
        Engine::Object::Pose::Build(object, model);
    object->PoseInUse = true;
}

void UpdateCharactersAnimationParallel(std::span<CHARACTER> characters)
{
    auto& list = t_activeCharacters;
    list.clear();
    if (list.capacity() < characters.size())
        list.reserve(characters.size());
    for (CHARACTER& c : characters) {
        OBJECT& o = c.Object;
        o.PoseInUse = false;
        if (!o.Live || !o.Visible)
            continue;
        if (Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount)
            Models[o.Type].HeightOffset = 0.0f;
        list.push_back(&c);
    }
    if (list.empty())
        return;
    if (g_bDisableAnimationTaskPool || list.size() <= kMainThreadLimit) {
        for (CHARACTER* c : list)
            AnimateCharacterBones(&c->Object);
        return;
    }
    AnimationTaskPool::Instance().DispatchCharacters(list);
}

void WaitCharactersAnimation()
{
    FrameProfiler::Scope scope(FrameProfiler::Pass::CharWait);
    AnimationTaskPool::Instance().Wait();
}
