// Planted: the developer tools write anything.
void Cheat() {
    PropsHelper::AddDiamondNum(BigNum(1000), false);
}
