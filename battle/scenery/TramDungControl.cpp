/*
 * On enabling, shows the look whose index equals the director's map number, or look 0 without a
 * director.
 */
#include "battle/scenery/TramDungControl.h"

#include "battle/GameManager.h"

void TramDungControl::OnEnable() {
    GameManager* director = GameManager::Instance();
    const auto theme = static_cast<std::size_t>(director ? director->mapNumber : 0);
    for (std::size_t i = 0; i < tramdungSo.size(); ++i)
        if (engine::GameObject* look = tramdungSo[i].get())
            look->SetActive(i == theme);
}
