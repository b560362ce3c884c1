#pragma once
// The "Conta Google" page of a settings dialog driven as a person does: the main tab clicked,
// the page's buttons clicked, and which sub-page shows.

#include "widgets/TPNComponente.h"
#include "widgets/TPNControles.h"

#include <QTabBar>
#include <QTest>

namespace TestGoogle {

class TPaginaGoogleEmTela {
public:
    explicit TPaginaGoogleEmTela(const TPNComponentOwner &pTela)
        : FTela(pTela)
    {
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela.FindComponent(QString::fromLatin1(pNome)));
    }
    void AbrirAba(const QString &pTitulo) const
    {
        QTabBar *abas = Controle<TPNPageControl>("PgCtrl_Principal")->tabBar();
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == pTitulo)
                QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(i).center());
    }
    void Clicar(const char *pBotao) const { QTest::mouseClick(Controle<TPNButton>(pBotao), Qt::LeftButton); }
    QString SubPagina() const
    {
        return Controle<TPNPageControl>("PgCtrl_Google")->currentWidget()->objectName();
    }

private:
    const TPNComponentOwner &FTela;
};

} // namespace TestGoogle
