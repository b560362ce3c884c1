// The data centres' update requests as a person looks them up, offscreen on an embedded
// database: customer 500 replicates under centre 1 (group 1), customer 501 under centre 2
// (group 2) and customer 502 under both; only the typed customer's centres are listed, by
// period and status, and a search without a customer is refused.

#include "AdministracaoTeste.h"

#include "development/admin/TfCns_AtualizacaoDC.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class AtualizacaoDC : public TAdministracaoTeste<TfCns_AtualizacaoDC> {
protected:
    void Preparar() override
    {
        for (const char *sql :
            {
                "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'GRUPO NORTE')",
                "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (2, 'GRUPO SUL')",
                "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, FK_GRUPO) values (1, 'CENTRAL NORTE', "
                "'10.1', 1)",
                "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, FK_GRUPO) values (2, 'CENTRAL SUL', "
                "'10.2', 2)",
                "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (1, 500, 1)",
                "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (2, 500, 1)",
                "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (3, 501, 2)",
                "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (4, 502, 1)",
                "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL) values (5, 502, 2)",
                "insert into CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_SYS_USUARIO, "
                "STATUS, "
                "DATA_HORA_SOLICITACAO, TIPO_SOLICITACAO) values (1, 'N-1', 1, 3, 2, '2026-03-01 10:00', 0)",
                "insert into CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_SYS_USUARIO, "
                "STATUS, "
                "DATA_HORA_SOLICITACAO, TIPO_SOLICITACAO) values (2, 'N-2', 1, 3, 3, '2026-03-05 23:59', 1)",
                "insert into CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_SYS_USUARIO, "
                "STATUS, "
                "DATA_HORA_SOLICITACAO, TIPO_SOLICITACAO) values (3, 'N-3', 1, 3, 0, '2026-03-06 00:00', 1)",
                "insert into CADASTRO_ATUALIZACAO (ID, PROTOCOLO, FK_REPLICADOR_CENTRAL, FK_SYS_USUARIO, "
                "STATUS, "
                "DATA_HORA_SOLICITACAO, TIPO_SOLICITACAO) values (4, 'S-1', 2, 3, 2, '2026-03-02 09:00', 0)",
            })
            Executar(QString::fromLatin1(sql));
    }
    // What row pLinha shows under the field pCampo.
    QString Celula(int pLinha, const QString &pCampo) const
    {
        const int coluna = TPNGridDataLink::De(FTela->Grd_Atualizacoes)->ColunaDoCampo(pCampo);
        return FTela->Grd_Atualizacoes->model()->index(pLinha, coluna).data().toString();
    }
    // The protocols the list shows, in its order.
    QString Protocolos() const
    {
        QStringList protocolos;
        for (int linha = 0; linha < Linhas(FTela->Grd_Atualizacoes); ++linha)
            protocolos << Celula(linha, u"PROTOCOLO"_s);
        return protocolos.join(u',');
    }
};

TEST_F(AtualizacaoDC, OnlyTheTypedCustomersCentresAreListedByPeriodAndStatus)
{
    TfCns_AtualizacaoDC &tela = Abrir();
    Clicar(tela.BtBtn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"Informe o cliente!"_s)) << Dialogos.join(u'\n').toStdString();

    const std::tuple<const char *, const char *, const char *, const char *, QString> casos[] = {
        { "500", "", "", "Todos", u"N-3,N-2,N-1"_s },
        { "501", "", "", "Todos", u"S-1"_s },
        { "502", "", "", "Todos", u"N-3,N-2,S-1,N-1"_s },
        { "503", "", "", "Todos", QString() },
        { "500", "01032026", "05032026", "Todos", u"N-2,N-1"_s },
        { "500", "06032026", "", "Todos", u"N-3"_s },
        { "502", "", "02032026", "Todos", u"S-1,N-1"_s },
        { "502", "", "", "Finalizado", u"S-1,N-1"_s },
        { "500", "", "", "Com Erro", u"N-2"_s },
    };
    for (const auto &[cliente, inicio, fim, status, esperado] : casos) {
        Digitar(tela.Ed_Cliente, QString::fromLatin1(cliente));
        Digitar(tela.Ed_DataInicio, QString::fromLatin1(inicio));
        Digitar(tela.Ed_DataFim, QString::fromLatin1(fim));
        Escolher(tela.CmbBox_Status, QString::fromUtf8(status));
        Dialogos.clear();
        Clicar(tela.BtBtn_Pesquisar);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Protocolos() == esperado; }))
            << cliente << " " << inicio << "-" << fim << " " << status << ": " << Protocolos().toStdString()
            << " " << Dialogos.join(u'\n').toStdString();
    }
    Digitar(tela.Ed_Cliente, u"500"_s);
    Digitar(tela.Ed_DataInicio, QString());
    Digitar(tela.Ed_DataFim, QString());
    Escolher(tela.CmbBox_Status, u"Todos"_s);
    Clicar(tela.BtBtn_Pesquisar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.Grd_Atualizacoes) == 3; }));
    EXPECT_EQ(tela.Lbl_Cliente->text(), u"MERCADO ATIVO"_s);
    EXPECT_EQ(Celula(0, u"STATUS"_s), u"Aguardando"_s);
    EXPECT_EQ(Celula(0, u"LKP_GRUPO"_s), u"GRUPO NORTE"_s);
    EXPECT_EQ(Celula(0, u"TIPO_SOLICITACAO"_s), u"Manual"_s);
    const QHeaderView *titulos = tela.Grd_Atualizacoes->horizontalHeader();
    EXPECT_EQ(tela.Grd_Atualizacoes->model()->headerData(titulos->logicalIndex(0), Qt::Horizontal).toString(),
        u"Data Solicitação"_s);

    Digitar(tela.Ed_DataInicio, u"10032026"_s);
    Digitar(tela.Ed_DataFim, u"01032026"_s);
    Dialogos.clear();
    Clicar(tela.BtBtn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"A data final não pode ser anterior à data inicial!"_s))
        << Dialogos.join(u'\n').toStdString();
    Digitar(tela.Ed_DataInicio, u"31022026"_s);
    Dialogos.clear();
    Clicar(tela.BtBtn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"Data inicial inválida!"_s)) << Dialogos.join(u'\n').toStdString();
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_TRUE(tela.Ed_Cliente->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.Grd_Atualizacoes) == 0; }));
}

} // namespace
