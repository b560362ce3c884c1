#pragma once
// What the support area's tests share: a fresh database as the default connection, with the
// company departments and the employees the cases use, the toolkit's start-up, the logged
// user and company, dialogs recorded instead of shown and modal windows answered by the test.
//
// Company departments: 10 "SUPORTE" (Ana 101, Bruno 102, Carla 103, Daniel 104, Fabio 105),
// 20 "COMERCIAL" (Eva 201, Gustavo 202). Support department 5 over "COMERCIAL" holds Eva at
// grade 1 and, oddly, Fabio of "SUPORTE" at grade 1.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui/vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "support/TRespostasModais.h"

#include <QLabel>

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class TSuporteTeste : public ::testing::Test {
protected:
    static constexpr int kUsuario = 3;

    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        for (const char *sql : kDados)
            Executar(QString::fromUtf8(sql));
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = kUsuario;
        logado.Nome = QStringLiteral("ADMIN");
        logado.Tipo = TUsuarioTipo::UsTp_Administrador;
        TDadosGerais::getInstance().SetEmpresaID(1);
        GravarDialogos();
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Executar(const QString &pSql) { FObservador->Executar(pSql); }
    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    // The message of what pAcao raises; empty when it raises nothing.
    template <class TAcao> static QString Mensagem(TAcao pAcao)
    {
        try {
            pAcao();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QString();
    }

    // Every dialog shown: an exception dialog as its message, any other as the texts of its
    // labels; a question is answered with the button named FResposta.
    void GravarDialogos()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            if (const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
                Dialogos << excecao->Titulo() + u'|' + excecao->Texto() + u'|' + excecao->Mensagem();
            else {
                QStringList textos;
                for (QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                    if (!rotulo->text().isEmpty())
                        textos << rotulo->text();
                Dialogos << textos.join(u'|');
            }
            if (auto *botao = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(FResposta)))
                botao->click();
        });
    }
    bool Mostrou(const QString &pTexto) const
    {
        for (const QString &dialogo : Dialogos)
            if (dialogo.contains(pTexto))
                return true;
        return false;
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestSupport::TRespostasModais FModais;
    QStringList Dialogos;
    QString FResposta = QStringLiteral("Btn_Sim");

private:
    static constexpr const char *kDados[] = {
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'ADMIN', 1, 0)",
        "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (10, 'SUPORTE')",
        "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (20, 'COMERCIAL')",
        "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) select 100 + N, NOME, 'S', 1 from "
        "(select 1 N, 'ANA' NOME from RDB$DATABASE union all select 2, 'BRUNO' from RDB$DATABASE "
        "union all select 3, 'CARLA' from RDB$DATABASE union all select 4, 'DANIEL' from RDB$DATABASE "
        "union all select 5, 'FABIO' from RDB$DATABASE union all select 101, 'EVA' from RDB$DATABASE "
        "union all select 102, 'GUSTAVO' from RDB$DATABASE)",
        "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) "
        "select ID, ID, iif(ID < 200, 10, 20) from CADASTRO where ID between 101 and 202",
        "insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, SUPORTE, GRAU, "
        "TIPO_LISTA_ESPERA) "
        "values (5, 20, 0, 0, 2, 0)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (50, "
        "5, 201, 1)",
        "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) values (51, "
        "5, 105, 1)",
        "set generator GEN_SUPORTE_DEPARTAMENTO to 10",
        "set generator GEN_SUPORTE_DEPTO_INTEGRANTE to 100",
    };
};
