/*
 * Carries a task's id and kind of change to the bus's listeners.
 */
#pragma once

enum class TaskEventType {
    StateChange = 0,
};

// A task changed.
struct TaskEvent {
    TaskEventType type = TaskEventType::StateChange;
    int id = 0;

    static TaskEvent e;
    static void Trigger(TaskEventType type, int id);
};
