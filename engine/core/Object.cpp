#include "engine/core/Object.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#endif
#endif
#ifndef ENGINE_POISON
#define ENGINE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {
namespace {

// Life tokens are made and dropped with every object, all of one small size: they come from
// chunks of blocks kept on a free list per thread instead of the general heap, so that a teardown
// of many objects frees each token with one store, and tokens made together lie together. A token
// freed on another thread (the last weak reference dropped there) goes to that thread's list.
// Chunks are never given back; they stay listed, so they are not reported as leaks.
constexpr std::size_t kBlock = 32;
constexpr std::size_t kChunkBlocks = 2048;

struct FreeBlock {
  FreeBlock* next;
};

class ChunkList {
 public:
  char* take() {
    auto* chunk = static_cast<char*>(::operator new(kBlock * kChunkBlocks, std::align_val_t{kBlock}));
    std::lock_guard<std::mutex> lock(mutex_);
    chunks_.push_back(chunk);
    return chunk;
  }

 private:
  std::mutex mutex_;
  std::vector<char*> chunks_;
};

ChunkList& chunks() {
  static ChunkList* list = new ChunkList;  // never destroyed: tokens may be dropped at exit
  return *list;
}

thread_local FreeBlock* t_free = nullptr;

void* takeBlock() {
  if (!t_free) {
    char* chunk = chunks().take();
    for (std::size_t i = kChunkBlocks; i-- > 0;) {
      t_free = new (chunk + i * kBlock) FreeBlock{t_free};
      ENGINE_POISON(t_free, kBlock);
    }
  }
  FreeBlock* b = t_free;
  ENGINE_UNPOISON(b, kBlock);
  t_free = b->next;
  return b;
}

void giveBlock(void* p) {
  t_free = new (p) FreeBlock{t_free};
  ENGINE_POISON(t_free, kBlock);
}

template <class T>
struct LifeAllocator {
  using value_type = T;
  LifeAllocator() = default;
  template <class U>
  LifeAllocator(const LifeAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n * sizeof(T) <= kBlock && alignof(T) <= kBlock) return static_cast<T*>(takeBlock());
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (n * sizeof(T) <= kBlock && alignof(T) <= kBlock)
      giveBlock(p);
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const LifeAllocator<U>&) const {
    return true;
  }
};

}  // namespace

std::shared_ptr<void> newLife() {
  return std::allocate_shared<char>(LifeAllocator<char>{}, 0);
}

}  // namespace engine::detail
