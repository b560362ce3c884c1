#pragma once
// A home-panel card for the tests: its shape is given by the test, and its rows are the users
// with an ID above a limit, loaded through the real serial queue, so the no-rows picture
// follows what the database holds. Refreshes are counted.

#include "tst_DashboardTeste.h"

#include "dashboards/home/TFrm_AtualizacaoItem.h"
#include "dashboards/home/TOtr_AtualizacaoItem.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QTest>

namespace TestDashboard {

struct TDefCartao {
    QString Descricao;
    QString UUID;
    TTamanho Tamanho = TTamanho::Tm_M;
    int Left = 0;
    int Top = 0;
    bool VisivelPadrao = true;
};

class TDadosCartaoTeste final : public TOtr_AtualizacaoItem {
public:
    TDadosCartaoTeste() { AfterConstruction(); }
    ~TDadosCartaoTeste() override { Retirar(); }

    QString RetornaSQL() override
    {
        return QStringLiteral("select ID, NOME from SYS_USUARIO where ID > %1 order by ID")
            .arg(Limite.load());
    }

    std::atomic<int> Limite { 0 };
};

class TCartaoTeste : public TFrm_AtualizacaoItem {
public:
    TCartaoTeste(QWidget *AOwner, const TDefCartao &pDef)
        : TFrm_AtualizacaoItem(AOwner)
        , FDef(pDef)
    {
        Lbl_Titulo = Criar<TPNLabel>(QStringLiteral("Lbl_Titulo"));
        Lbl_Titulo->setText(pDef.Descricao);
        Lbl_Titulo->setGeometry(8, 4, 200, 20);
        Lista = Criar<TPNLabel>(QStringLiteral("Lbl_Lista"));
        Lista->setGeometry(0, 70, 200, 100);
        SetColor(0x8000);
        LigarDados(&Dados);
    }

    TTamanho GetTamanho() const override { return FDef.Tamanho; }
    bool GetVisiblePadrao() const override { return FDef.VisivelPadrao; }
    int GetDefaultLeft() const override { return FDef.Left; }
    int GetDefaultTop() const override { return FDef.Top; }
    QWidget *GetContainer() const override { return Lista; }
    bool TemRegistro() const override { return Dados.DataSet()->RecordCount() > 0; }
    QString GetDescricao() const override { return FDef.Descricao; }
    QString GetUUID() const override { return FDef.UUID; }

    void Atualizar() override
    {
        ++Atualizacoes;
        Dados.Atualizar();
    }

    TDadosCartaoTeste Dados;
    TPNLabel *Lbl_Titulo;
    TPNLabel *Lista;
    int Atualizacoes = 0;

private:
    TDefCartao FDef;
};

// The home panel's queue has nothing left to run or hand over.
inline bool FilaOciosa()
{
    TFilaSerial &fila = TOtr_AtualizacaoMeuSistemaBackground::getInstance()->FilaSerial();
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            return !fila.Executando() && fila.Pendentes() == 0;
        },
        20000);
}

} // namespace TestDashboard
