#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

/// Runs a function that never returns, in turns with the thread that made it: only one of the two
/// runs at a time.
class GameThread {
public:
    /// `body` starts with the first turn.
    explicit GameThread(std::function<void()> body);

    /// Lets the game run until, at one of its pauses, `done` holds. That is asked on the game's
    /// thread, so that a long run costs only two switches. What `done` throws ends the run and is
    /// thrown here; `done` itself cannot run the game, which is waiting for it.
    void runUntil(std::function<bool()> done);

    /// Where the game can be stopped. Does nothing when a test has called into the game.
    void pause();

private:
    enum class Turn { Test, Game };

    void giveTurn(Turn turn);
    void takeTurn(Turn turn);

    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::Test;
    std::function<bool()> done_;
    std::exception_ptr failure_;  ///< Thrown by `done_`, for the test's thread to throw again.
    std::thread::id gameThread_;
};
