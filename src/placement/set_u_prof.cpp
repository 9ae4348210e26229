#include "placement/set_u_prof.h"

#include "placement/inventar_adder.h"
#include "placement/inventory_card.h"

void SetUProf::Set() {
    if (auto* card = InventoryCard::product.tryGet()) card->setPos();
}

void SetUProf::SetUnScene() {
    if (auto* card = InventoryCard::product.tryGet()) InventarAdder::Push(card->Id);
    if (auto* adder = inventar.tryGet()) adder->AdderInInventar();
}
