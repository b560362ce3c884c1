#pragma once
// What the service administration's tests share, on the task fixture (customers 500 to 504,
// logged in as 3 ADMIN): an open screen of the family, its buttons by name, its list's rows
// and titles, and the record classes made without a screen.

#include "../tasks/TarefaTeste.h"

#include "widgets/TPNControles.h"

#include <QAbstractItemModel>

template <class TTela> class TAdministracaoTeste : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        Preparar();
    }
    void TearDown() override
    {
        FTela.reset();
        TTarefaTeste::TearDown();
    }
    // The rows each case starts from, written before the screen opens.
    virtual void Preparar() { }

    TTela &Abrir()
    {
        FTela = std::make_unique<TTela>();
        FTela->show();
        return *FTela;
    }
    QAbstractButton *Botao(const char *pNome) const { return TelaTeste::Componente(*FTela, pNome); }
    TPNGrid *Lista() const { return TelaTeste::Componente<TPNGrid>(*FTela, "Grd_Grade"); }
    int LinhasDaLista() const { return TelaTeste::Linhas(Lista()); }
    void Pesquisar(int pLinhas)
    {
        TelaTeste::Clicar(Botao("BtBtn_Pesquisar"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return LinhasDaLista() == pLinhas; }))
            << LinhasDaLista() << " " << Dialogos.join(u'\n').toStdString();
    }
    // Every text the list shows, titles and cells.
    QString TextoDaLista() const
    {
        const QAbstractItemModel *modelo = Lista()->model();
        QStringList textos;
        for (int coluna = 0; modelo && coluna < modelo->columnCount(); ++coluna) {
            textos << modelo->headerData(coluna, Qt::Horizontal).toString();
            for (int linha = 0; linha < modelo->rowCount(); ++linha)
                textos << modelo->index(linha, coluna).data().toString();
        }
        return textos.join(u'|');
    }
    // The list's row of the record pID (the first field of the list's query); -1 for none.
    int LinhaDe(int pID) const
    {
        const QAbstractItemModel *modelo = Lista()->model();
        for (int linha = 0; modelo && linha < modelo->rowCount(); ++linha)
            if (modelo->index(linha, 0).data().toInt() == pID)
                return linha;
        return -1;
    }
    void Gravar()
    {
        Dialogos.clear();
        TelaTeste::Clicar(Botao("Btn_Gravar"));
    }

    std::unique_ptr<TTela> FTela;
};
