#pragma once
// What the support task tests share, on top of the desk tests' people, customers and the
// logged-in technician Ana: the customers marked as customers, Fabio (105) an employee without
// department with his user 10, and tasks written straight to the table.
//
// Tasks are addressed to company department 10 ("SUPORTE", Ana 101, Bruno 102 ...) or 20
// ("COMERCIAL", Eva 201). Customer 502 is also made inactive (CADASTRO.STATUS 2) for the
// execution checks.

#include "../desk/MesaSuporteTeste.h"

#include "support/tasks/TCad_TarefaSuporte.h"

#include <QFile>
#include <QTemporaryDir>

class TTarefaSuporteTeste : public TMesaSuporteTeste {
protected:
    static constexpr int kFabio = 105;
    static constexpr int kUsuarioFabio = 10;

    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (10, "
                           "'FABIO', 1, 0, 105)"));
        Executar(QStringLiteral("update CADASTRO set CHK_CLIENTE = 'S' where ID between 500 and 503"));
        Executar(QStringLiteral("update CADASTRO set STATUS = 2 where ID = 502"));
        Executar(
            QStringLiteral("update CADASTRO_FUNCIONARIO set FK_DEPARTAMENTO = null where FK_CADASTRO = 105"));
        Executar(QStringLiteral("set generator GEN_TAREFA_SUPORTE to 50"));
    }

    // A task written to the table; pResponsavel 0 leaves it without one.
    int Tarefa(int pStatus, int pDepartamento, int pResponsavel = 0, int pCliente = 500,
        const QString &pAssunto = QStringLiteral("CONFIGURAR REPLICACAO"), int pUsuario = kUsuario)
    {
        const int id
            = Valor(QStringLiteral("select gen_id(GEN_TAREFA_SUPORTE, 1) from RDB$DATABASE")).AsInteger();
        Executar(
            QStringLiteral("insert into TAREFA_SUPORTE (ID, TIPO, STATUS, DATA_HORA, FK_USUARIO, FK_EMPRESA, "
                           "FK_DEPARTAMENTO, FK_RESPONSAVEL, ASSUNTO, DESCRICAO, CONTATO_CLIENTE) values "
                           "(%1, 0, %2, dateadd(%1 minute to timestamp '2026-03-02 08:00:00'), %3, %4, "
                           "%5, %6, '%7', 'Configurar a replicação da loja.', 'MARCOS')")
                .arg(id)
                .arg(pStatus)
                .arg(pUsuario)
                .arg(pCliente)
                .arg(pDepartamento == 0 ? QStringLiteral("null") : QString::number(pDepartamento))
                .arg(pResponsavel == 0 ? QStringLiteral("null") : QString::number(pResponsavel))
                .arg(pAssunto));
        return id;
    }

    // A file of pBytes bytes named pNome inside the test's folder.
    QString Arquivo(const QString &pNome, qint64 pBytes)
    {
        const QString caminho = FPasta.filePath(pNome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(pBytes, 'x'));
        return caminho;
    }

    int Contar(const QString &pTabela)
    {
        return Valor(QStringLiteral("select count(*) from ") + pTabela).AsInteger();
    }

    QTemporaryDir FPasta;
};
