#pragma once

/// The hooks every scene offers to the scene controller and to pause and resume.
class IFScene {
 public:
  virtual ~IFScene() = default;
  virtual void _remove() = 0;
  virtual void _delete() = 0;
  virtual void _active() = 0;
  virtual void _deactive() = 0;
  virtual void _taiki() = 0;
  virtual void _fukki() = 0;
};
