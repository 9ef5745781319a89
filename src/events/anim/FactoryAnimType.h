#pragma once

// Steps of a peeling or cutting machine's operator.
enum class FactoryAnimType {
    MoveToGetRes = 0,
    MoveBackToProduce = 1,
    Producing = 2,
    MoveToStorage = 3,
    PutInStorage = 4,
    WaitPutInStorage = 5,
};
