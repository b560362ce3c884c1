#include "development/requests/TRequisicaoTextos.h"

using namespace Qt::StringLiterals;

namespace TRequisicaoTextos {

const QStringList &Tipos()
{
    static const QStringList textos { u"Genérico"_s, u"Específico"_s };
    return textos;
}

const QStringList &TesteStatus()
{
    static const QStringList textos { u"Iniciado"_s, u"Sucesso"_s, u"Erro"_s, u"Erro Contestado"_s,
        u"Teste Iniciado"_s };
    return textos;
}

const QStringList &ErroTipos()
{
    static const QStringList textos { u"Sem Erro"_s, u"Erro nos Dados da Requisição - Dados Erro"_s,
        u"Erro na Função Desenvolvida -  Func Erro"_s,
        u"Erro novo não especificado nos requisitos - Novo Erro"_s,
        u"Erro de verificação de checklist - Check List"_s,
        u"Desenvolvimento não satisfaz requisitos - Req. Insatis."_s, u"Alteração nos requisitos."_s,
        u"Descrição Insuficiente"_s };
    return textos;
}

const QStringList &AnaliseStatus()
{
    static const QStringList textos { u"Aguardando Análise"_s, u"Análise Aprovada"_s, u"Sem Testes"_s };
    return textos;
}

const QStringList &AnaliseStatusTeste()
{
    static const QStringList textos { u"Aguardando Teste"_s, u"Teste Iniciado"_s, u"Erro no Teste"_s,
        u"Reavaliado apos Teste"_s, u"Teste Finalizado"_s, u"Erro Contestado"_s, u"Análise Recusada"_s };
    return textos;
}

} // namespace TRequisicaoTextos
