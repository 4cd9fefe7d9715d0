/*
 * Two threads pass a single turn back and forth under one mutex. A run stores its condition and
 * gives the turn away; the game's thread then asks the condition at its pauses and hands the turn
 * back once it holds or throws.
 */
#include "tests/harness/GameThread.h"

#include <stdexcept>
#include <utility>

GameThread::GameThread(std::function<void()> body) {
    std::thread thread([this, body = std::move(body)] {
        // Waiting here first means `gameThread_` is set before the body can reach a pause.
        takeTurn(Turn::Game);
        body();
    });
    gameThread_ = thread.get_id();
    thread.detach();
}

void GameThread::runUntil(std::function<bool()> done) {
    if (std::this_thread::get_id() == gameThread_) {
        throw std::logic_error(
            "the game was asked to run from within a condition of a run: do it once the run ends");
    }
    done_ = std::move(done);
    giveTurn(Turn::Game);
    takeTurn(Turn::Test);
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

void GameThread::pause() {
    if (std::this_thread::get_id() != gameThread_) {
        return;
    }
    bool done = false;
    try {
        done = done_();
    } catch (...) {
        // Kept rather than let through, since it would otherwise unwind the game's own loops.
        failure_ = std::current_exception();
        done = true;
    }
    if (done) {
        giveTurn(Turn::Test);
        takeTurn(Turn::Game);
    }
}

void GameThread::giveTurn(Turn turn) {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
    turnChanged_.notify_one();
}

void GameThread::takeTurn(Turn turn) {
    std::unique_lock lock(mutex_);
    turnChanged_.wait(lock, [&] { return turn_ == turn; });
}
