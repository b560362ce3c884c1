// The update control as a person uses it, offscreen on an embedded database: customers 500 and
// 501 of group 1 and 502 of group 2 with system 10 (generic for 500 and 502, specific for 501)
// and system 11; builds of versions 20 "1.0" and 21 "1.1", generic and for each group, some
// not released. Each row shows the newest build released to it; the filters narrow by system,
// group and that build's version; a row opens its customer's task list for the typed version.

#include "AdministracaoTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "development/admin/TfCns_ControleAtualizacao.h"
#include "development/tasks/TfOtr_ListaTarefaCliente.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QHeaderView>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class ControleAtualizacao : public TAdministracaoTeste<TfCns_ControleAtualizacao> {
protected:
    void Preparar() override
    {
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        for (const char *sql : {
                 "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'GRUPO NORTE')",
                 "insert into CADASTRO_GRUPO (ID, DESCRICAO) values (2, 'GRUPO SUL')",
                 "update CADASTRO set FK_CADASTRO_GRUPO = 1 where ID in (500, 501)",
                 "update CADASTRO set FK_CADASTRO_GRUPO = 2 where ID = 502",
                 "insert into SISTEMA (ID, DESCRICAO) values (11, 'ECOMMERCE')",
                 "insert into VERSAO (ID, DESCRICAO) values (21, '1.1')",
                 "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (1, 500, 10, 0)",
                 "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (2, 501, 10, 1)",
                 "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (3, 502, 10, 0)",
                 "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (4, 500, 11, 0)",
                 // Generic builds of system 10: 1.0 build 1 and 2 released, 1.1 build 1 not yet.
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) "
                 "values (1, 'GESTAO 1.0.1', 0, 0, 10, 20, 1)",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) "
                 "values (2, 'GESTAO 1.0.2', 0, 0, 10, 20, 2)",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_SISTEMA, FK_VERSAO, BUILD) "
                 "values (3, 'GESTAO 1.1.1', 1, 0, 10, 21, 1)",
                 // Group 1's specific builds: 1.1 build 1 released.
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_CADASTRO_GRUPO, FK_SISTEMA, "
                 "FK_VERSAO, BUILD) values (4, 'GESTAO 1.1.1 NORTE', 0, 1, 1, 10, 21, 1)",
                 "insert into VERSAO_PROGRAMA (ID, DESCRICAO, STATUS, TIPO, FK_CADASTRO_GRUPO, FK_SISTEMA, "
                 "FK_VERSAO, BUILD) values (5, 'GESTAO 1.1.2 SUL', 0, 1, 2, 10, 21, 2)",
             })
            Executar(QString::fromLatin1(sql));
    }
    QString Celula(int pLinha, const QString &pCampo) const
    {
        const int coluna = TPNGridDataLink::De(FTela->Grd_Controle)->ColunaDoCampo(pCampo);
        return FTela->Grd_Controle->model()->index(pLinha, coluna).data().toString();
    }
    // Each row as customer:system:newest build.
    QString Linhas_() const
    {
        QStringList linhas;
        for (int linha = 0; linha < Linhas(FTela->Grd_Controle); ++linha)
            linhas << Celula(linha, u"ID_CLIENTE"_s) + u':' + Celula(linha, u"LKP_SISTEMA"_s) + u':'
                    + Celula(linha, u"ULTIMA_VERSAO"_s);
        return linhas.join(u',');
    }
};

TEST_F(ControleAtualizacao, EachCustomersSystemShowsItsNewestReleasedBuildByTheFilters)
{
    TfCns_ControleAtualizacao &tela = Abrir();
    const std::tuple<const char *, const char *, const char *, QString> casos[] = {
        { "", "", "",
            u"502:GESTAO:GESTAO 1.0.2,501:GESTAO:GESTAO 1.1.1 NORTE,500:ECOMMERCE:,500:GESTAO:GESTAO 1.0.2"_s },
        { "10", "", "", u"502:GESTAO:GESTAO 1.0.2,501:GESTAO:GESTAO 1.1.1 NORTE,500:GESTAO:GESTAO 1.0.2"_s },
        { "", "2", "", u"502:GESTAO:GESTAO 1.0.2"_s },
        { "10", "1", "1.0", u"500:GESTAO:GESTAO 1.0.2"_s },
        { "", "", "1.1", u"501:GESTAO:GESTAO 1.1.1 NORTE"_s },
    };
    for (const auto &[sistema, grupo, versao, esperado] : casos) {
        Digitar(tela.Ed_Sistema, QString::fromLatin1(sistema));
        Digitar(tela.Ed_Grupo, QString::fromLatin1(grupo));
        Digitar(tela.Ed_Versao, QString::fromLatin1(versao));
        Dialogos.clear();
        Clicar(tela.BtBtn_Pesquisar);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Linhas_() == esperado; }))
            << sistema << "/" << grupo << "/" << versao << ": " << Linhas_().toStdString() << " "
            << Dialogos.join(u'\n').toStdString();
    }
    Digitar(tela.Ed_Versao, u"9.9' or ''='"_s);
    Dialogos.clear();
    Clicar(tela.BtBtn_Pesquisar);
    EXPECT_TRUE(Mostrou(u"Versão 9.9' or ''=' não encontrada!"_s)) << Dialogos.join(u'\n').toStdString();
}

TEST_F(ControleAtualizacao, ARowOpensItsCustomersTaskListForTheTypedVersion)
{
    TfCns_ControleAtualizacao &tela = Abrir();
    Dialogos.clear();
    Clicar(tela.Btn_ListaTarefas);
    EXPECT_TRUE(Mostrou(u"Selecione um cliente na lista!"_s)) << Dialogos.join(u'\n').toStdString();

    Digitar(tela.Ed_Versao, u"1.1"_s);
    Clicar(tela.BtBtn_Pesquisar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Linhas(tela.Grd_Controle) == 1; }));
    int cliente = -1;
    int versao = -1;
    FModais.Adicionar([&](QWidget &pJanela) {
        QTimer::singleShot(0, &pJanela, [&, janela = &pJanela] {
            if (auto *lista = qobject_cast<TfOtr_ListaTarefaCliente *>(janela)) {
                cliente = lista->FIDCadastro;
                versao = lista->FIDVersao;
            }
            QTest::keyClick(janela, Qt::Key_Escape);
        });
    });
    // A double click on the row's first shown cell.
    const int coluna = tela.Grd_Controle->horizontalHeader()->logicalIndex(0);
    const QPoint celula
        = tela.Grd_Controle->visualRect(tela.Grd_Controle->model()->index(0, coluna)).center();
    QTest::mouseClick(tela.Grd_Controle->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(tela.Grd_Controle->viewport(), Qt::LeftButton, {}, celula);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cliente != -1; }));
    EXPECT_EQ(cliente, 501);
    EXPECT_EQ(versao, 21);
    EXPECT_TRUE(fOtr_ListaTarefaCliente.isNull()) << "freed once closed";
}

} // namespace
