/*
 * Both buttons act on `UniversalProduct::product`; without a card `Set` does nothing, while
 * `SetUnScene` still calls `AdderInInventar`.
 */
#include "placement/set_u_prof.h"

#include "items/universal_product.h"
#include "placement/inventar_adder.h"

void SetUProf::Set() {
    if (auto* card = UniversalProduct::product.tryGet()) card->setPos();
}

void SetUProf::SetUnScene() {
    if (auto* card = UniversalProduct::product.tryGet()) InventarAdder::Push(card->Id);
    if (auto* adder = inventar.tryGet()) adder->AdderInInventar();
}
