// Steps the account tests take on the main window as a user takes them. Each gets the test case,
// whose clicks, waits and checks it uses.

function windowItem(tc, name) {
    const found = tc.findChild(mainWindow, name)
    tc.verify(found !== null, name)
    return found
}

// The items of a dialog or a popup hang below its content item, not below the popup.
function inPopup(tc, popup, name) {
    const found = tc.findChild(popup.contentItem, name)
    tc.verify(found !== null, name)
    return found
}

function openedPopup(tc, name) {
    const popup = windowItem(tc, name)
    tc.tryCompare(popup, "opened", true)
    return popup
}

// Clicks the entry of an opening menu whose action has that name.
function chooseFromMenu(tc, menu, actionName) {
    tc.tryCompare(menu, "opened", true)
    for (let i = 0; i < menu.count; ++i) {
        const entry = menu.itemAt(i)
        if (entry && entry.action && entry.action.objectName === actionName) {
            tc.mouseClick(entry)
            return
        }
    }
    tc.fail("no entry " + actionName)
}

// A click on a menu's title in the menu bar, then on one of its entries.
function chooseFromMenuBar(tc, menuName, actionName) {
    const bar = windowItem(tc, "mainMenuBar")
    for (let i = 0; i < bar.count; ++i) {
        const title = bar.itemAt(i)
        if (title.menu && title.menu.objectName === menuName) {
            tc.mouseClick(title)
            chooseFromMenu(tc, title.menu, actionName)
            return
        }
    }
    tc.fail("no menu " + menuName)
}

// Types into a field of the main window as a user does.
function typeInto(tc, field, text) {
    tc.mouseClick(field)
    tc.tryCompare(field, "activeFocus", true)
    tc.keyClick(Qt.Key_A, Qt.ControlModifier)
    for (const c of text)
        tc.keyClick(c)
}

// From the title bar's account button to a logged-in account: the login page opens in the
// browser, which hands the login back to the program.
function logIn(tc) {
    tc.mouseClick(windowItem(tc, "accountButton"))
    const dialog = openedPopup(tc, "loginDialog")
    tc.mouseClick(inPopup(tc, dialog, "webLoginButton"))
    tc.tryCompare(user, "loginStatus", true, 10000)
}

function logOut(tc) {
    tc.mouseClick(windowItem(tc, "accountButton"))
    chooseFromMenu(tc, windowItem(tc, "accountMenu"), "logoutAction")
    tc.tryCompare(user, "loginStatus", false)
}

// The window as large as it is laid out for, and the one the keys go to.
function prepareWindow(tc) {
    mainWindow.width = 1280
    mainWindow.height = 800
    mainWindow.requestActivate()
    tc.tryCompare(mainWindow, "active", true)
}
