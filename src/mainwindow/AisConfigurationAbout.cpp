#include "mainwindow/AisConfiguration.h"

#include "mainwindow/WindowFit.h"
#include "mainwindow/about/CAboutForm.h"

// The same dialog each time: closing it only hides it. It opens over the window, inside the
// screen the window was fitted to, its text scrolling where the screen is too low for it.
void AisConfiguration::onAboutClick()
{
    const QSize size = WindowFit::fittedSize(m_aboutForm->designedSize(), m_screenArea.size(), 0);
    m_aboutForm->setFixedSize(size);
    m_aboutForm->move(WindowFit::placed(size, geometry(), m_screenArea).topLeft());
    m_aboutForm->setModal(true);
    m_aboutForm->show();
}
