#pragma once

namespace Tavrik {

/// For a component of a pooled object that wants to know when it is handed out and when it is parked.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void PoolBeginPlay() = 0;
    virtual void PoolEndPlay() = 0;
};

}  // namespace Tavrik
