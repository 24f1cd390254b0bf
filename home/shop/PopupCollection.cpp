/*
 * Fills a popup with one cell per gun from whichever of two lists the current tab selects.
 * Enabling it goes back to the SungChinh tab, binds both tab buttons and builds the cells; a click
 * changes typeCollection and builds them again. SetUp takes the tab from typeCollection, so that
 * field has to be set before the call.
 */
#include "home/shop/PopupCollection.h"

#include "home/shop/CellCollection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void PopupCollection::OnEnable() {
    typeCollection = TypeCollection::SungChinh;
    if (btnClickSungChinh) {
        // Enabling can happen many times, so earlier listeners are cleared to keep one click from
        // rebuilding the cells more than once.
        btnClickSungChinh->onClick.RemoveAllListeners();
        btnClickSungChinh->onClick.AddListener(this, &PopupCollection::ClickSungChinh);
    }
    if (btnClickSungPhu) {
        btnClickSungPhu->onClick.RemoveAllListeners();
        btnClickSungPhu->onClick.AddListener(this, &PopupCollection::ClickSungPhu);
    }
    SetUp();
}

void PopupCollection::ClickSungChinh() {
    typeCollection = TypeCollection::SungChinh;
    SetUp();
}

void PopupCollection::ClickSungPhu() {
    typeCollection = TypeCollection::SungPhu;
    SetUp();
}

void PopupCollection::SetUp() {
    engine::Transform* parent = gunGroup.get();
    if (parent) {
        // Held by value because destroying a child changes the parent's own list during the loop.
        const std::vector<engine::Transform*> children = parent->children();
        for (engine::Transform* child : children)
            engine::DestroyImmediate(&child->gameObject());
        const std::vector<GunInventory>& list =
            typeCollection == TypeCollection::SungChinh ? guns : ExtraGuns;
        for (const GunInventory& gun : list) {
            engine::GameObject& cell = engine::Templates::Build(prefabCellGuns, parent);
            cell.setName(ToString(gun.gunName));
            if (auto* collection = cell.GetComponent<CellCollection>())
                collection->SetUp(gun);
        }
    }
    const bool main = typeCollection == TypeCollection::SungChinh;
    if (btnClickSungChinh)
        if (auto* image = btnClickSungChinh->GetComponent<engine::Image>())
            image->SetSprite(main ? btnOn : btnOff);
    if (btnClickSungPhu)
        if (auto* image = btnClickSungPhu->GetComponent<engine::Image>())
            image->SetSprite(main ? btnOff : btnOn);
}
