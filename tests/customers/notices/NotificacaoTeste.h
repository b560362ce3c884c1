#pragma once
// The ground of the customer notice tests: on the customer ground (Ana, 8, answering questions
// from a queue), two company groups, two customers and a picture file to attach.

#include "../ClienteTeste.h"

#include <QImage>
#include <QTemporaryDir>

namespace TestNotificacao {

class TBaseNotificacao : public TestCadastro::TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (5, 'GRUPO SUL', 1)",
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (6, 'GRUPO NORTE', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, FK_CADASTRO_GRUPO) "
            "values "
            "(20, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', 'S', 1, 5)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values "
            "(21, 'PADARIA PAO DOURADO LTDA', 'PAO DOURADO', 'S', 1)",
        });
        QImage imagem(64, 48, QImage::Format_RGB32);
        imagem.fill(Qt::darkCyan);
        FImagem = FPasta.filePath(QStringLiteral("aviso.png"));
        ASSERT_TRUE(imagem.save(FImagem));
    }

    int Contar(const QString &pSql) { return Valor(pSql).AsInteger(); }

    QTemporaryDir FPasta;
    QString FImagem;
};

} // namespace TestNotificacao
