#pragma once

// The battle's state, held by the director.
enum class GameState : int { Free = 0, Playing = 1, Pausing = 2, Lose = 3, Win = 4, TutPauseGame = 5 };
