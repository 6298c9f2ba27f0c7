#pragma once
// What a scheduled callback belongs to: the scheduler runs it only while its target is running.
// Nodes are the targets (running between onEnter and onExit); the scheduler asks nothing else of them.
namespace stage {

class ScheduleTarget {
 public:
  virtual bool isRunning() const = 0;

 protected:
  ~ScheduleTarget() = default;
};

}  // namespace stage
