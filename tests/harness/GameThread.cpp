#include "tests/harness/GameThread.h"

GameThread::GameThread(std::function<void()> body) {
    std::thread thread([this, body = std::move(body)] {
        takeTurn(Turn::Game);
        body();
    });
    gameThread_ = thread.get_id();
    thread.detach();
}

void GameThread::runUntil(std::function<bool()> done) {
    done_ = std::move(done);
    giveTurn(Turn::Game);
    takeTurn(Turn::Test);
}

void GameThread::pause() {
    if (std::this_thread::get_id() == gameThread_ && done_()) {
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
