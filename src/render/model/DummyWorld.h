#pragma once

struct RpWorld;
struct RwCamera;

/// An empty world with a camera in it. Atomics are made ready for drawing while one exists.
class DummyWorld {
public:
    /// The world reaches this far from the origin along every axis.
    explicit DummyWorld(float reach);
    ~DummyWorld();
    DummyWorld(const DummyWorld&) = delete;
    DummyWorld& operator=(const DummyWorld&) = delete;

private:
    RpWorld* world_;
    RwCamera* camera_;
};
