// Planted: the rules write.
void Pay() {
    PropsHelper::PayPrice(row.priceType, row.priceValue);
}
