// A second file of it: the folder is reported once.
