#pragma once
// A main window's menus for tests of record links: only the registry of entries; a test says
// how a screen is shown.

#include "core/IMainForm.h"
#include "widgets/TPNForm.h"

#include <QHash>
#include <QObject>
#include <QPair>

#include <memory>
#include <vector>

namespace TestToolkit {

class TMenusTeste : public IMainFormMenus {
public:
    void CriarDivisoria(const QStringList &) override {}
    void CriarMenu(const QStringList &, const QString &, bool) override {}
    void CriarMenu(const QStringList &, const QString &, const QString &, bool) override {}
    void SetMenuItens() override {}
    QWidget *getFaturaVencida() override { return nullptr; }
    QWidget *getFaturaAberta() override { return nullptr; }
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    TRecMenu &getRecMenu() override { return Entradas; }
    void PreencheTelasMaisAcessadas() override {}
    void ShowPedido(int) override {}

    // One menu entry more for the screen pFormClass.
    void Registrar(const QString &pFormClass, bool pRegisterForm = true)
    {
        FMenus.push_back(std::make_unique<QObject>());
        Entradas.insert(FMenus.back().get(), TMenuRec { pFormClass, FMenus.back().get(), pRegisterForm });
    }

    TRecMenu Entradas;

private:
    std::vector<std::unique_ptr<QObject>> FMenus;
};

// A record screen that only records where it was positioned: (key, extra value is Null).
class TfTelaRegistro : public TPNForm, public IRegisterForm {
public:
    void getRegistro(int pID, const Variant &pTipo) override { Chamadas << qMakePair(pID, pTipo.IsNull()); }
    QList<QPair<int, bool>> Chamadas;
};

// Every listed screen is a TfTelaRegistro, created on its first show.
class TMenusComTelas : public TMenusTeste {
public:
    ~TMenusComTelas() override
    {
        for (const QPointer<QObject> &instancia : std::as_const(Instancias))
            delete instancia.data();
    }
    void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) override
    {
        Mostradas << FormClass;
        QPointer<QObject> &instancia = Instancias[FormClass];
        if (!instancia) {
            auto *tela = new TfTelaRegistro;
            tela->setAttribute(Qt::WA_DeleteOnClose);
            instancia = tela;
        }
        FormVariavel = instancia;
        static_cast<QWidget *>(instancia.data())->show();
    }
    TfTelaRegistro *Tela(const QString &pFormClass) const
    {
        return static_cast<TfTelaRegistro *>(Instancias.value(pFormClass).data());
    }
    QHash<QString, QPointer<QObject>> Instancias;
    QStringList Mostradas;
};

} // namespace TestToolkit
