#pragma once
// A main window's menus for tests of record links: only the registry of entries; a test says
// how a screen is shown.

#include "core/IMainForm.h"

#include <QObject>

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

} // namespace TestToolkit
