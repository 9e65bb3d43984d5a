/*
 * Declares a class without defining it, enough for pointers and references.
 */
#pragma once
class Item;
