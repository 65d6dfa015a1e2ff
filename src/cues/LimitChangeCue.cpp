// placeholder until the subsystem is written
