/*
 * Checks that a named event reaches its listener with the bus as sender, that it stops after
 * removal by name and id, and that a world keeps a single bus. A world frame runs between a
 * dispatch and the look at its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GSystemEvent.h"
#include "app/MyEventDispatcher.h"
#include "engine/core/World.h"

TEST(MyEventDispatcher, NamedEventsReachTheirListenersUntilRemoved) {
  engine::World world;
  MyEventDispatcher* bus = MyEventDispatcher::Instance();
  std::vector<std::string> heard;
  const void* sender = nullptr;
  const auto id = bus->addEventListener(GSystemEvent::CLOSE_INTERAD_MC, [&](const engine::Message& m) {
    heard.push_back(m.type);
    sender = m.sender;
  });
  bus->dispatchEvent(GSystemEvent(GSystemEvent::COMPLETE_SHARING), 0);  // nobody listens: no effect
  bus->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
  world.frame(1.0f / 60);
  EXPECT_EQ(heard, std::vector<std::string>{"closeiAdMC"});
  EXPECT_EQ(sender, bus);
  bus->removeEventListener(GSystemEvent::CLOSE_INTERAD_MC, id);
  bus->dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC), 0);
  world.frame(1.0f / 60);
  EXPECT_EQ(heard.size(), 1u);
}

TEST(MyEventDispatcher, OneBusPerWorld) {
  engine::World world;
  EXPECT_EQ(MyEventDispatcher::Instance(), MyEventDispatcher::Instance());
  // Instance has already been called, so the world has its bus when the second component arrives;
  // one frame brings the count back to 1.
  engine::GameObject* copy = world.createObject("placed");
  copy->addComponent<MyEventDispatcher>();
  world.frame(1.0f / 60);
  EXPECT_EQ(world.findObjectsOfType<MyEventDispatcher>().size(), 1u) << "a second copy removes itself";
}
