#pragma once
// What the solicitation screen reads of a quote when it prepares a task from it. The quote
// record lives in billing, above development: the quote screen fills these from its current
// quote and its attachment rows and hands them over. An empty optional is a null column.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct TOrcamentoTarefa {
    int ID = 0;
    QString CONTATO;
    QString CONTATO_EMAIL;
    QString ASSUNTO;
    QString REQUISITO;
    std::optional<int> FK_CLIENTE;
    std::optional<int> FK_PROJETO;
    std::optional<int> FK_SISTEMA;
};

struct TOrcamentoTarefaAnexo {
    std::optional<QByteArray> ANEXO;
    std::optional<QString> DESCRICAO;
    std::optional<int> FK_USUARIO;
    std::optional<QDateTime> DATA_HORA;
    std::optional<QString> ANEXO_TIPO;
};

using TOrcamentoTarefaAnexos = QList<TOrcamentoTarefaAnexo>;
