// Planted: a write the allow-list names.
void Hire() {
    PropsHelper::RemoveDiamondNum(price);
}
